// The weighing-module link against the simulator on a pty, with its thread running.

#include <gtest/gtest.h>

#include "LinkFixture.h"
#include "SimHarness.h"
#include "command/CMD_AccessRight.h"
#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandMngr.h"
#include "qz-rpc/srv/RPCPort.h"
#include "qzrpc/Node.h"
#include "system/SYS_Path.h"

namespace seriallink_test {
namespace {

using ovet::lib::qzrpc::data::DataI;
using PlatformCore::DEV_LoadCellDevice_C;

constexpr uint16_t kStandardRight = 0x0001;
constexpr uint16_t kXmRight = 0x0100;

long ResultNumber(const std::string& reply) {
  const size_t at = reply.find("\"result\": ");
  return at == std::string::npos ? -1 : std::stol(reply.substr(at + 10));
}

class SimLink : public testing::Test {
 protected:
  void SetUp() override {
    PlatformCore::DEV_SetHostChannelPath(&host);
    link = DEV_LoadCellDevice_C::Instance();
    link->SetNodeControl(control());
    link->SetSluvorObserver(&observer);
    ASSERT_TRUE(link->Init());
  }
  void TearDown() override {
    link->SetNodeControl(nullptr);
    DEV_LoadCellDevice_C::Release();
    PlatformCore::RPCPort::Instance()->Close();
    PlatformCore::DEV_SetHostChannelPath(nullptr);
  }
  virtual PlatformCore::DEV_LoadCellNodeControl_I* control() { return &recorder; }

  SimProcess sim{std::getenv("BELSORA_ROOT")};
  HostPathRecorder host;
  NodeControlRecorder recorder;
  SluvorObserverRecorder observer;
  DEV_LoadCellDevice_C* link{nullptr};
};

TEST_F(SimLink, AnRPCLineReachesThePortObserver) {
  DataObserverRecorder data;
  PlatformCore::RPCPort::Instance()->SetDataObserver(data);
  ASSERT_TRUE(SimProcess::Ok(sim.Call("send_hbt_req")));
  EXPECT_TRUE(data.WaitForType(DataI::kHbtReq));
  PlatformCore::RPCPort::Instance()->Close();
}

TEST_F(SimLink, AHostCommandGoesToTheModuleAndItsReplyBack) {
  ASSERT_TRUE(SimProcess::Ok(sim.Call("script_text", "\"line\": \"S\", \"replies\": [\"S S      12.34 g\"]")));
  ASSERT_TRUE(link->SendCommand(2, "S", "S"));
  EXPECT_TRUE(sim.WaitFor("\"dir\": \"in\", \"kind\": \"text\", \"line\": \"S\""));
  EXPECT_TRUE(host.WaitFor(2, "S S      12.34 g"));
  EXPECT_FALSE(link->IsCommandPending());
}

TEST_F(SimLink, TheHundredAndFirstQueuedCommandGetsStatusI) {
  ASSERT_TRUE(SimProcess::Ok(sim.Call("go_silent", "\"on\": true")));
  ASSERT_TRUE(link->SendCommand(1, "S", "S"));
  ASSERT_TRUE(sim.WaitFor("\"dir\": \"in\", \"kind\": \"text\", \"line\": \"S\""));
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(link->SendCommand(1, "S", "S")) << i;
  EXPECT_FALSE(link->SendCommand(6, "SI", "SI"));
  EXPECT_TRUE(host.WaitFor(6, "SI I", false, 0ms));
}

TEST_F(SimLink, ALineOf300CharactersIsDropped) {
  const std::string longLine = "S S " + std::string(296, '9');
  ASSERT_TRUE(SimProcess::Ok(
      sim.Call("script_text", "\"line\": \"S\", \"replies\": [" + Json(longLine) + ", \"S S      1.00 g\"]")));
  ASSERT_TRUE(link->SendCommand(1, "S", "S"));
  ASSERT_TRUE(host.WaitFor(1, "S S      1.00 g"));
  for (const auto& s : host.Sends()) EXPECT_NE(s.text.size(), longLine.size());
  EXPECT_EQ(host.Sends().size(), 1u);
}

// The command manager's own path: a channel manager that passes module commands on.
class PassThrough : public SecurityCore::CMD_ChannelManager_I {
 public:
  void SendRemoteCommand(int connection, const std::string& name, const std::string& line) override {
    (void)DEV_LoadCellDevice_C::Instance()->SendCommand(connection, name, line);
  }
  void SendCommandData(int, const std::string&) override {}
  void SendCommandDataAndEOL(int connection, const std::string& text) override {
    (void)PlatformCore::DEV_GetHostChannelPath().SendDataAndEOL(connection, text);
  }
};

TEST_F(SimLink, SluvorModeFromAConnectionWithTheRightPassesFramesRaw) {
  PassThrough channel;
  auto* manager = SecurityCore::CMD_CommandMngr_C::Instance();
  manager->InstallCommandChannelHandler(&channel);
  manager->AddOneCommandInList({0, SecurityCore::CMD_GROUP_XM, SecurityCore::CMD_KIND_MODULE, kXmRight, "XM0001"});
  manager->AddOneCommandInList(
      {0, SecurityCore::CMD_GROUP_STANDARD, SecurityCore::CMD_KIND_MODULE, kStandardRight, "D"});
  SecurityCore::CMD_EnableAccessRight(kStandardRight | kXmRight);

  (void)manager->ProcessCommand(1, "D XM0001 1");
  EXPECT_TRUE(sim.WaitFor("\"dir\": \"in\", \"kind\": \"text\", \"line\": \"D XM0001 1\""));
  EXPECT_TRUE(host.WaitFor(1, "ES"));
  EXPECT_FALSE(link->IsSluvorMode());

  (void)manager->ProcessCommand(1, "XM0001 1");
  EXPECT_TRUE(sim.WaitFor("\"dir\": \"in\", \"kind\": \"text\", \"line\": \"XM0001 1\""));
  EXPECT_TRUE(host.WaitFor(1, "XM0001 A"));
  EXPECT_TRUE(link->IsSluvorMode());
  EXPECT_EQ(observer.States(), std::vector<bool>{true});
  const auto names = recorder.Names();
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[names.size() - 2], "StopMainWeightStream");
  EXPECT_EQ(names.back(), "Stop");

  ASSERT_TRUE(SimProcess::Ok(sim.Call("send_sluvor", "\"hex\": \"0102030405060708090A0B\"")));
  EXPECT_TRUE(host.WaitFor(1, "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b", true));

  (void)manager->ProcessCommand(1, "XM0001 0");
  ASSERT_TRUE(WaitUntil(recorder, [&] { return recorder.calls.back().name == "StartMainWeightStream 200"; }));
  EXPECT_FALSE(link->IsSluvorMode());
  // The node's restart runs on the control thread, which may finish before the link
  // thread tells the observer.
  EXPECT_TRUE(WaitUntil(observer, [&] { return observer.states.size() >= 2; })) << observer.states.size();
  EXPECT_EQ(observer.States(), (std::vector<bool>{true, false}));
  for (const auto& c : recorder.Calls()) EXPECT_TRUE(c.locksFree) << c.name;

  manager->InstallCommandChannelHandler(nullptr);
  SecurityCore::CMD_Reset_AccessRight();
}

TEST_F(SimLink, TheRestartLineCallsTheRestartHookWithoutLinkLocks) {
  ASSERT_TRUE(SimProcess::Ok(sim.Call("send_restart_line")));
  ASSERT_TRUE(recorder.WaitForCount(3));  // Init, then Stop and Start
  const auto calls = recorder.Calls();
  EXPECT_EQ(calls[1].name, "Stop");
  EXPECT_EQ(calls[2].name, "Start");
  EXPECT_TRUE(calls[1].locksFree);
  EXPECT_TRUE(calls[2].locksFree);
}

// A real client node over the link's RPC port, as the RPC set-up will build it.
class NodeOnLink : public PlatformCore::DEV_LoadCellNodeControl_I, public ovet::lib::qzrpc::NodeObserverI {
 public:
  // Lends the port singleton to the node, which wants to own its port.
  class PortRef : public ovet::lib::qzrpc::port::PortI {
   public:
    ~PortRef() override { port().Close(); }
    bool SendData(std::unique_ptr<DataI> data) override { return port().SendData(std::move(data)); }
    bool Open() override { return port().Open(); }
    void Close() override { port().Close(); }
    bool IsOpen() override { return port().IsOpen(); }
    void SetPortObserver(ovet::lib::qzrpc::port::PortObserverI& o) override { port().SetPortObserver(o); }
    ovet::lib::qzrpc::port::PortObserverI* GetPortObserver() override { return port().GetPortObserver(); }
    void SetDataObserver(ovet::lib::qzrpc::data::DataObserverI& o) override { port().SetDataObserver(o); }
    ovet::lib::qzrpc::data::DataObserverI* GetDataObserver() override { return port().GetDataObserver(); }

   private:
    static PlatformCore::RPCPort& port() { return *PlatformCore::RPCPort::Instance(); }
  };

  bool Init() override {
    node = std::make_unique<ovet::lib::qzrpc::Node>(std::byte{3}, std::byte{1}, *this);
    node->SetPort(std::make_unique<PortRef>());
    return Start();
  }
  bool Start() override {
    const int before = registrations.load();
    if (!node->Start()) return false;
    return WaitUntil(
        *this, [&] { return registrations.load() > before; }, 5s);
  }
  bool Stop() override {
    const int before = stops.load();
    node->Stop();
    return WaitUntil(
        *this, [&] { return stops.load() > before; }, 5s);
  }
  void StopMainWeightStream() override {}
  void StartMainWeightStream(uint16_t) override {}
  int GetOperatingMode() override { return 0; }

  void OnNodeRegister(std::byte, bool success) override { Count(success ? registrations : unregistrations); }
  void OnNodeRegisterTimeout(std::byte) override {}
  void OnNodeStop(std::byte) override { Count(stops); }

  std::mutex mutex;
  std::condition_variable changed;
  std::atomic<int> registrations{0};
  std::atomic<int> unregistrations{0};
  std::atomic<int> stops{0};
  std::unique_ptr<ovet::lib::qzrpc::Node> node;

 private:
  void Count(std::atomic<int>& counter) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      ++counter;
    }
    changed.notify_all();
  }
};

class SimNode : public SimLink {
 protected:
  PlatformCore::DEV_LoadCellNodeControl_I* control() override { return &node; }
  void TearDown() override {
    link->SetNodeControl(nullptr);
    node.node.reset();
    SimLink::TearDown();
  }
  NodeOnLink node;
};

TEST_F(SimNode, TheModulesRestartLineReRegistersTheNodeWithinSeconds) {
  ASSERT_EQ(node.registrations.load(), 1) << "registered during Init";
  const long mark = ResultNumber(sim.Call("mark"));
  ASSERT_GE(mark, 0);
  ASSERT_TRUE(SimProcess::Ok(sim.Call("send_restart_line")));
  ASSERT_TRUE(WaitUntil(
      node, [&] { return node.registrations.load() == 2; }, 15s));
  EXPECT_TRUE(SimProcess::Ok(sim.Call(
      "wait_for", "\"pattern\": {\"dir\": \"in\", \"ptype\": \"reg_req\"}, \"since\": " + std::to_string(mark))));
}

TEST_F(SimNode, AHeartbeatRequestOfTheModuleIsAnsweredThroughTheLink) {
  const long mark = ResultNumber(sim.Call("mark"));
  ASSERT_TRUE(SimProcess::Ok(sim.Call("send_hbt_req")));
  EXPECT_TRUE(SimProcess::Ok(sim.Call(
      "wait_for", "\"pattern\": {\"dir\": \"in\", \"ptype\": \"hbt_rep\"}, \"since\": " + std::to_string(mark))));
}

}  // namespace
}  // namespace seriallink_test
