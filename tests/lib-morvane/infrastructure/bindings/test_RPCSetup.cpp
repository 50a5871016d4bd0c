// The RPC set-up and its node observer, with the module played by a master node
// over an in-memory link.

#include <gtest/gtest.h>

#include "BindingsSupport.h"
#include "qz-rpc/srv/NodeObserver.h"
#include "qz-rpc/srv/RPC_Setup.h"

namespace bindings_test {
namespace {

using PlatformCore::NodeObserver;
using PlatformCore::RPCSetup;
using qz::RequestResult;
using namespace std::chrono_literals;

std::string Str(const RequestResult& result) {
  return std::to_string(result.GetType()) + "/" + std::to_string(result.GetId());
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// ---------------------------------------------------------------------------------
// The node observer on its own

TEST(NodeObserverReports, ReachThePlatformProcessAsTheTableSays) {
  TargetRecorder targets;
  NodeObserver observer;
  observer.OnNodeRegister(std::byte{3}, true);
  observer.OnNodeRegister(std::byte{3}, false);
  observer.OnNodeRegisterTimeout(std::byte{3});
  observer.Reset(false);
  observer.OnNodeRegister(std::byte{3}, true);
  observer.OnNodeRegister(std::byte{3}, false);
  observer.OnNodeRegisterTimeout(std::byte{3});
  observer.OnNodeStop(std::byte{3});
  EXPECT_EQ(targets.log.Events(), (std::vector<std::string>{"register 1 0", "register 0 2", "register 0 1",
                                                            "register 1 0", "register 0 3", "register 0 3"}));
}

TEST(NodeObserverReports, TheFirstOutcomeOfARunFixesItsResult) {
  TargetRecorder targets;
  NodeObserver observer;
  observer.OnNodeRegister(std::byte{3}, true);
  observer.OnNodeRegister(std::byte{3}, false);  // a lost heartbeat later on
  EXPECT_TRUE(observer.WaitRegister());
  EXPECT_FALSE(observer.IsRegister());
  EXPECT_FALSE(observer.WaitRegister());  // once per run
  observer.Reset(true);
  observer.OnNodeRegisterTimeout(std::byte{3});
  observer.OnNodeRegister(std::byte{3}, true);
  EXPECT_FALSE(observer.WaitRegister());
  EXPECT_TRUE(observer.IsRegister());
}

TEST(NodeObserverReports, ASecondStopReportChangesNothing) {
  TargetRecorder targets;
  NodeObserver observer;
  observer.Reset(false);
  Console console;
  observer.OnNodeStop(std::byte{3});
  observer.OnNodeStop(std::byte{3});
  EXPECT_TRUE(observer.WaitStopRegister());
  EXPECT_EQ(LogTexts(console.Take(), "INFO"),
            (std::vector<std::string>{"Node ", "3", " stopped", "Node ", "3", " stopped"}));
  EXPECT_TRUE(targets.log.Events().empty());
}

// ---------------------------------------------------------------------------------
// RPCSetup over the in-memory link

class Setup : public testing::Test {
 protected:
  ~Setup() override { RPCSetup::Instance()->Uninit(); }

  bool Init() { return RPCSetup::Instance()->Init(module.TakeTerminalPort()); }
  PlatformCore::weighingvuko::Proxy& Module() { return RPCSetup::Instance()->GetWeighingVukoProxy(); }

  TargetRecorder targets;
  FakeModule module;
};

TEST_F(Setup, InitRegistersTheNodeOnceAndTellsThePlatformProcess) {
  Console console;
  ASSERT_TRUE(Init());
  EXPECT_TRUE(targets.log.WaitForEvent("register 1 0"));
  EXPECT_TRUE(RPCSetup::Instance()->IsRegistered());
  EXPECT_TRUE(RPCSetup::Instance()->Init(nullptr));  // the node exists: nothing is built again
  EXPECT_TRUE(Contains(LogTexts(console.Take(), "INFO"), "RPC(node: 3) register Success(start)"));
  EXPECT_EQ(targets.log.Count("register 1 0"), 1u);
}

TEST_F(Setup, StartWhileRegisteredChangesNothing) {
  ASSERT_TRUE(Init());
  // The platform process hears of the registration from the observer's thread.
  ASSERT_TRUE(targets.log.WaitForEvent("register 1 0"));
  Console console;
  EXPECT_TRUE(RPCSetup::Instance()->Start());
  EXPECT_EQ(LogTexts(console.Take(), "WARN"), std::vector<std::string>{"Start QZ-RPC repeatedly"});
  EXPECT_EQ(targets.log.Events(), std::vector<std::string>{"register 1 0"});
}

TEST_F(Setup, StopAndStartRunTheNodeDownAndUpAgain) {
  ASSERT_TRUE(Init());
  Console console;
  EXPECT_TRUE(RPCSetup::Instance()->Stop());
  EXPECT_FALSE(RPCSetup::Instance()->IsRegistered());
  EXPECT_TRUE(RPCSetup::Instance()->Stop());  // not registered: nothing to do
  EXPECT_TRUE(RPCSetup::Instance()->Start());
  const std::string text = console.Take();
  EXPECT_EQ(LogTexts(text, "WARN"),
            (std::vector<std::string>{"Stop QZ-RPC during balance is running", "Stop QZ-RPC repeatedly",
                                      "Start QZ-RPC during balance is running"}));
  const auto info = LogTexts(text, "INFO");
  EXPECT_TRUE(Contains(info, "RPC(node: 3) register not Success(stop)"));
  EXPECT_TRUE(Contains(info, " stopped"));
  EXPECT_TRUE(targets.log.WaitForCount("register 1 0", 2));
  EXPECT_EQ(targets.log.Events(), (std::vector<std::string>{"register 1 0", "register 0 3", "register 1 0"}));
}

TEST_F(Setup, TheModulesCallsOfTheNodeInterfaceAreAnswered) {
  ASSERT_TRUE(Init());
  auto& node = module.NodeProxy();
  std::string echo;
  EXPECT_EQ(Str(node.GetEchoString("ping", echo)), "0/0");
  EXPECT_EQ(echo, "echo");
  unsigned short mtu = 9;
  EXPECT_EQ(Str(node.GetMtu(mtu)), "0/0");
  EXPECT_EQ(mtu, 0);
  std::array<unsigned short, 20> entries;
  entries.fill(1);
  EXPECT_EQ(Str(node.GetInterfaceEntries(entries)), "0/0");
  EXPECT_EQ(entries, (std::array<unsigned short, 20>{}));
  PlatformCore::NodeInformation info;
  info.text1 = "x";
  EXPECT_EQ(Str(node.GetNodeInformation(info)), "0/0");
  EXPECT_EQ(info, PlatformCore::NodeInformation{});
  EXPECT_EQ(Str(node.Restart()), "0/0");
  EXPECT_TRUE(RPCSetup::Instance()->IsRegistered());
}

TEST_F(Setup, TwoWayCallsReturnTheModulesValueItsExceptionOrTheTimeOut) {
  ASSERT_TRUE(Init());
  module.SetHandler(23, [](const data::DataI& request) { return Reply(request, Args(std::string("1.2.3"))); });
  module.SetHandler(2, [](const data::DataI& request) { return ExceptionReply(request, 5); });
  std::string version;
  EXPECT_EQ(Str(Module().GetLoadCellSWVersion(version)), "0/0");
  EXPECT_EQ(version, "1.2.3");
  auto result = static_cast<PlatformCore::OperateResult>(7);
  EXPECT_EQ(Str(Module().StartTare(result)), "2/5");
  EXPECT_EQ(result, 7);
  Module().SetResponseTimeout(200ms);  // procedure 44 has no handler: the module stays silent
  bool cleared = false;
  EXPECT_EQ(Str(Module().ClearTareAndWaitReply(cleared)), "2/1");
  Module().SetResponseTimeout(qz::ProxyBase::kResponseTimeout);
}

TEST_F(Setup, AShortReplyFailsItsCallAndTheNodeGoesOn) {
  ASSERT_TRUE(Init());
  bool shortReply = true;
  module.SetHandler(
      43, [&](const data::DataI& request) { return Reply(request, shortReply ? FromHex("0b34") : FromHex("0b3412")); });
  unsigned short value = 1;
  EXPECT_EQ(Str(Module().GetCommandValue(7, value)), "1/0");
  EXPECT_EQ(value, 1);
  shortReply = false;
  EXPECT_EQ(Str(Module().GetCommandValue(7, value)), "0/0");
  EXPECT_EQ(value, 0x1234);
}

TEST_F(Setup, AMalformedCallbackIsDroppedAndTheNextOneArrives) {
  ASSERT_TRUE(Init());
  module.Callback(13, {});  // its bool is missing
  module.Callback(12, FromHex("0b03"));
  module.Callback(13, FromHex("0701"));
  EXPECT_TRUE(targets.log.WaitForEvent("authentication ok"));
  EXPECT_EQ(targets.log.Events(), (std::vector<std::string>{"register 1 0", "authentication ok"}));
}

TEST_F(Setup, AWeightRecordArrivesSealedThroughTheNode) {
  ASSERT_TRUE(Init());
  module.Callback(17, Args(ModuleRecord{}.Bytes80(), std::uint8_t{78}));
  module.Callback(17, Args(ModuleRecord{}.Bytes80(0xBAD), std::uint8_t{78}));
  ASSERT_TRUE(targets.log.WaitForCount("weight", 2));
  const auto weights = targets.Weights();
  EXPECT_TRUE(Utilities::WP_WEIGHT_VerifySeal(weights.at(0)));
  EXPECT_EQ(weights.at(1).checksum, 0u);
  EXPECT_FALSE(Utilities::WP_WEIGHT_VerifySeal(weights.at(1)));
}

TEST_F(Setup, WithNetworkTimeALaterTimeStampSendsTheTerminalsUtcClockToTheModule) {
  ASSERT_TRUE(Init());
  const Bytes stamp = FromHex("0000 0be807 0901 0907 0909 0905 0903 0900");
  module.Callback(8, stamp);  // the first one: the command service is not there, which is logged
  ASSERT_TRUE(targets.log.WaitForEvent("timestamp done"));
  targets.ntp = true;
  module.Callback(8, stamp);
  ASSERT_TRUE(targets.log.WaitForCount("timestamp done", 2));
  // 15 March 2025 14:30:45.12 local, two hours ahead of UTC.
  EXPECT_TRUE(module.log.WaitForEvent("proc 15 00000be9070903090f090c091e092d090c"));
}

TEST_F(Setup, ALaterTimeStampBeyondTheClocksYearsIsAnsweredWithTheTerminalsClock) {
  ASSERT_TRUE(Init());
  module.Callback(8, FromHex("0000 0be807 0901 0907 0909 0905 0903 0900"));
  ASSERT_TRUE(targets.log.WaitForEvent("timestamp done"));
  module.Callback(8, FromHex("0000 0bf807 0901 0907 0909 0905 0903 0900"));  // 2040
  EXPECT_TRUE(module.log.WaitForEvent("proc 15 00000be9070903090f090c091e092d090c"));
  EXPECT_TRUE(targets.log.WaitForEvent("set clock 2040-1-7 9:5:3.0"));
}

TEST(SetupBeforeInit, TheModuleProxyRefusesTwoWayCallsAtOnce) {
  auto& proxy = RPCSetup::Instance()->GetWeighingVukoProxy();
  unsigned int hours = 3;
  EXPECT_EQ(Str(proxy.GetTotalOperatingHours(hours)), "1/0");
  EXPECT_EQ(hours, 3u);
  proxy.StartMainWeightStream(200);  // dropped
  EXPECT_FALSE(RPCSetup::Instance()->IsRegistered());
  EXPECT_FALSE(RPCSetup::Instance()->Start());
}

TEST_F(Setup, WithASilentModuleInitGivesUpAfterFiveSecondsAndTheRunEndsLater) {
  module.ModulePort().SetSilent(true);
  ConsoleWatch console;
  EXPECT_FALSE(Init());
  EXPECT_TRUE(console.WaitFor("WARN", "Node registration timeout"));
  // Six requests 2000 ms apart: the run ends about 12 s after the start.
  EXPECT_TRUE(targets.log.WaitForEvent("register 0 1", 30s));
  EXPECT_TRUE(console.WaitFor("INFO", "RPC(node: 3) registration retries exceeded"));
  EXPECT_TRUE(console.WaitFor("INFO", " stopped"));
  EXPECT_FALSE(RPCSetup::Instance()->IsRegistered());
  EXPECT_EQ(module.TerminalPort().SentOfType(0x01), 6u);  // registration requests
}

}  // namespace
}  // namespace bindings_test
