// The bindings end to end: the serial link, the RPC set-up and the weighing-module
// simulator on its pty, with the command service played on a private bus.

#include <gtest/gtest.h>

#include "BindingsSupport.h"
#include "DbusTestBus.h"
#include "RecordingSystemServices.h"
#include "SimHarness.h"
#include "device/communication/DEV_LoadCellDevice.h"
#include "qz-rpc/srv/RPC_Setup.h"

namespace bindings_test {
namespace {

using PlatformCore::DEV_LoadCellDevice_C;
using PlatformCore::RPCSetup;
using qz::RequestResult;
using seriallink_test::SimProcess;
using namespace std::chrono_literals;

std::string Str(const RequestResult& result) {
  return std::to_string(result.GetType()) + "/" + std::to_string(result.GetId());
}

class SimBindings : public testing::Test {
 protected:
  SimBindings() {
    link = DEV_LoadCellDevice_C::Instance();
    link->SetNodeControl(&RPCSetup::Instance()->GetNodeControl());
  }
  ~SimBindings() override {
    RPCSetup::Instance()->Uninit();
    link->SetNodeControl(nullptr);
    DEV_LoadCellDevice_C::Release();
  }
  void Call(const std::string& cmd, const std::string& args = "") {
    const std::string reply = sim.Call(cmd, args);
    ASSERT_TRUE(SimProcess::Ok(reply)) << cmd << ": " << reply;
  }
  PlatformCore::weighingvuko::Proxy& Module() { return RPCSetup::Instance()->GetWeighingVukoProxy(); }
  // Waits until a weight record that passes (or fails) its seal check has come.
  bool WaitForWeight(bool sealed) {
    return targets.log.WaitFor(
        [&](const std::vector<std::string>&) {
          for (const auto& weight : targets.Weights())
            if (Utilities::WP_WEIGHT_VerifySeal(weight) == sealed && (sealed || weight.checksum == 0)) return true;
          return false;
        },
        10s);
  }

  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  TargetRecorder targets;
  SimProcess sim{std::getenv("BELSORA_ROOT")};
  DEV_LoadCellDevice_C* link = nullptr;
};

TEST_F(SimBindings, RegistrationReachesThePlatformProcessAndTheEchoIsAnswered) {
  ASSERT_TRUE(link->Init());
  EXPECT_TRUE(RPCSetup::Instance()->IsRegistered());
  EXPECT_TRUE(targets.log.WaitForEvent("register 1 0"));
  Call("echo_probe", "\"text\": \"hello\"");
  EXPECT_TRUE(sim.WaitFor("\"dir\": \"in\", \"intf\": 16, \"proc\": 4, \"text\": \"echo\""));
}

TEST_F(SimBindings, TheModulesTimeStampGivesExactlyOneDateLine) {
  ASSERT_TRUE(link->Init());
  Call("set_timestamp", "\"mode\": \"fixed\", \"fixed\": \"2024-01-07T09:05:03\"");
  Module().StartSynchronizeTimestamp();
  ASSERT_TRUE(targets.log.WaitForEvent("timestamp done", 10s));
  EXPECT_EQ(service.commands(), std::vector<std::string>{"date -s \"9:5:3 2024-1-7 UTC\""});
}

TEST_F(SimBindings, WeightRecordsArriveSealedAndOneWithACorruptedCrcUnsealed) {
  ASSERT_TRUE(link->Init());
  Call("set_load", "\"grams\": 50, \"settle_ms\": 0");
  Module().StartMainWeightStream(200);
  ASSERT_TRUE(WaitForWeight(true));
  const auto first = targets.Weights().front();
  EXPECT_TRUE(Utilities::WP_WEIGHT_VerifySeal(first));
  EXPECT_EQ(first.status, 5u);
  EXPECT_NEAR(first.grossWeight, 50.0, 0.1);
  Call("corrupt_weight", "\"kind\": \"crc32\"");
  EXPECT_TRUE(WaitForWeight(false));
  Module().StopMainWeightStream();
}

// One row per two-way procedure: the call, with the reply as text.
struct Procedure {
  unsigned char index;
  std::function<std::string(PlatformCore::weighingvuko::Proxy&, RequestResult&)> call;
  std::string value;  // what the simulator answers by default (after the set-up below)
};

template <typename T>
std::string Text(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

std::vector<Procedure> Procedures() {
  using P = PlatformCore::weighingvuko::Proxy;
  auto operate = [](RequestResult (P::*method)(PlatformCore::OperateResult&)) {
    return [method](P& p, RequestResult& r) {
      auto value = static_cast<PlatformCore::OperateResult>(99);
      r = (p.*method)(value);
      return std::to_string(value);
    };
  };
  return {
      {2, operate(&P::StartTare), "0"},
      {4, operate(&P::StartZero), "0"},
      {5, operate(&P::StartInitZero), "0"},
      {8,
       [](P& p, RequestResult& r) {
         auto value = static_cast<PlatformCore::OperateResult>(99);
         r = p.StartInternalAdjustment({0.0, 0.0, static_cast<PlatformCore::intAdjustProcess>(1)}, value);
         return std::to_string(value);
       },
       "0"},
      {21,
       [](P& p, RequestResult& r) {
         unsigned int value = 0;
         r = p.GetTotalOperatingHours(value);
         return std::to_string(value);
       },
       "1234"},
      {22,
       [](P& p, RequestResult& r) {
         double value = 0;
         r = p.GetTotalLoadweighed(value);
         return Text(value);
       },
       "5.5"},
      {23,
       [](P& p, RequestResult& r) {
         std::string value = "?";
         r = p.GetLoadCellSWVersion(value);
         return value;
       },
       "1.2.3.4"},
      {24,
       [](P& p, RequestResult& r) {
         unsigned char value = 99;
         r = p.GetLevelingSWVersion(value);
         return std::to_string(value);
       },
       "0"},
      {28,
       [](P& p, RequestResult& r) {
         r = p.SetXA0006Value({true, false, false, true});
         return std::string("-");
       },
       "-"},
      {36,
       [](P& p, RequestResult& r) {
         std::tuple<std::string, std::string> value{"?", "?"};
         r = p.GetLevelingProductionInfo(0, value);
         return std::get<0>(value) + "," + std::get<1>(value);
       },
       "tag,value"},
      {39,
       [](P& p, RequestResult& r) {
         std::tuple<std::array<unsigned char, 80>, unsigned char> value{};
         r = p.GetCurrentWeightData(value);
         return std::to_string(std::get<1>(value));
       },
       "78"},
      {41,
       [](P& p, RequestResult& r) {
         std::tuple<unsigned char, std::array<double, 8>> value{};
         r = p.GetSignalProcessingInputValues(1, value);
         return std::to_string(std::get<0>(value)) + " " + Text(std::get<1>(value)[0]) + " " +
                Text(std::get<1>(value)[2]) + " " + Text(std::get<1>(value)[3]);
       },
       "3 1.5 3.5 0"},
      {43,
       [](P& p, RequestResult& r) {
         unsigned short value = 0;
         r = p.GetCommandValue(7, value);
         return std::to_string(value);
       },
       "4660"},
      {44,
       [](P& p, RequestResult& r) {
         bool value = false;
         r = p.ClearTareAndWaitReply(value);
         return std::to_string(value);
       },
       "1"},
      {45,
       [](P& p, RequestResult& r) {
         unsigned int value = 0;
         r = p.GetSolvaneParamValue(11020, value);
         return std::to_string(value);
       },
       "42"},
      {46,
       [](P& p, RequestResult& r) {
         double value = 0;
         r = p.GetSolvaneParamFloatValue(11019, value);
         return Text(value);
       },
       "5.5"},
      {49,
       [](P& p, RequestResult& r) {
         bool value = true;
         r = p.WaitTareSetReply(value);
         return std::to_string(value);
       },
       "0"},
  };
}

TEST_F(SimBindings, EachTwoWayProcedureReturnsTheValueTheExceptionOrTheTimeOut) {
  ASSERT_TRUE(link->Init());
  Call("set_counter", "\"ident\": 11018, \"value\": 1234");
  Call("set_counter", "\"ident\": 11019, \"value\": 5.5");
  Call("set_counter", "\"ident\": 11020, \"value\": 42");
  Call("set_command_value", "\"command\": 7, \"value\": 4660");
  Call("set_signal_inputs", "\"count\": 3, \"values\": [1.5, 2.5, 3.5]");
  Call("set_leveling_tags", "\"tags\": [[\"tag\", \"value\"]]");
  Call("set_identification", "\"version\": \"1.2.3.4\"");
  for (const Procedure& procedure : Procedures()) {
    const std::string index = std::to_string(procedure.index);
    SCOPED_TRACE("procedure " + index);
    RequestResult result(RequestResult::kFailure, 99);
    EXPECT_EQ(procedure.call(Module(), result), procedure.value);
    EXPECT_EQ(Str(result), "0/0");

    Call("set_reply", "\"proc\": " + index + ", \"exception\": 1024, \"times\": 1");
    RequestResult excepted(RequestResult::kSuccess, 0);
    (void)procedure.call(Module(), excepted);
    EXPECT_EQ(Str(excepted), "2/1024");

    Call("set_reply", "\"proc\": " + index + ", \"none\": true, \"times\": 1");
    Module().SetResponseTimeout(300ms);
    RequestResult silent(RequestResult::kSuccess, 0);
    (void)procedure.call(Module(), silent);
    EXPECT_EQ(Str(silent), "2/1");
    Module().SetResponseTimeout(qz::ProxyBase::kResponseTimeout);
    Call("clear_reply", "\"proc\": " + index);
  }
}

TEST_F(SimBindings, ATruncatedReplyFailsItsCallAndTheNextCallSucceeds) {
  ASSERT_TRUE(link->Init());
  Call("set_reply", "\"proc\": 2, \"truncate\": true, \"times\": 1");
  auto value = static_cast<PlatformCore::OperateResult>(99);
  EXPECT_EQ(Str(Module().StartTare(value)), "1/0");
  EXPECT_EQ(value, 99);
  EXPECT_EQ(Str(Module().StartTare(value)), "0/0");
  EXPECT_EQ(value, 0);
}

TEST_F(SimBindings, WithTheModuleSilentAtStartInitGivesUpAndALaterRegistrationIsReported) {
  Call("go_silent", "\"on\": true");
  Console console;
  EXPECT_TRUE(link->Init());  // the link itself is up; the node's wait has ended
  EXPECT_FALSE(RPCSetup::Instance()->IsRegistered());
  const std::string text = console.Take();
  const auto warnings = LogTexts(text, "WARN");
  EXPECT_NE(std::find(warnings.begin(), warnings.end(), "Node registration timeout"), warnings.end());
  // The run goes on with its requests 2000 ms apart: the module that speaks again is registered.
  Call("go_silent", "\"on\": false");
  EXPECT_TRUE(targets.log.WaitForEvent("register 1 0", 15s));
  EXPECT_TRUE(RPCSetup::Instance()->IsRegistered());
}

}  // namespace
}  // namespace bindings_test
