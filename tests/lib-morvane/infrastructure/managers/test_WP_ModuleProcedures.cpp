// The managers' calls of the weighing module, through the RPC set-up's module proxy
// to a module played by a master node over an in-memory link: the bytes each call
// sends, and what each makes of the module's replies, exceptions and silence.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include "BindingsSupport.h"
#include "WeighingFixture.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "qzrpc/ProcArgsDeserializer.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeightMngr_C.h"

namespace bindings_test {
namespace {

using PlatformCore::RPCSetup;
using PlatformCore::WP_BalanceMngr_C;
using PlatformCore::WP_DataParameterMngr_C;
using namespace std::chrono_literals;

enum Proc : unsigned char {
  kStartTare = 2,
  kStartZero = 4,
  kStartInitZero = 5,
  kZeroImmediately = 6,
  kStartAdjustment = 7,
  kStartInternalAdjustment = 8,
  kClear = 9,
  kStartWaiting = 12,
  kStopWaiting = 13,
  kSetBrevoltParams = 20,
  kGetLoadCellSWVersion = 23,
  kGetLevelingSWVersion = 24,
  kChangeStateInfo = 25,
  kSetAutomaticTare = 26,
  kSetPresetTare = 27,
  kSetXA0006 = 28,
  kStartSynchronize = 29,
  kSetSimpleEx = 32,
  kSetOneDEx = 33,
  kSetTwoDEx = 34,
  kGetLevelingProductionInfo = 36,
  kGetSignalProcessingInputValues = 41,
  kGetCommandValue = 43,
};

std::string Request(unsigned char proc, const std::string& hex = "") {
  return "proc " + std::to_string(proc) + " " + hex;
}

class Module : public testing::Test {
 protected:
  Module() { TestSupport::LoadBalance({}); }
  void SetUp() override { ASSERT_TRUE(RPCSetup::Instance()->Init(module.TakeTerminalPort())); }
  ~Module() override {
    Proxy().SetResponseTimeout(qz::ProxyBase::kResponseTimeout);
    RPCSetup::Instance()->Uninit();
    WP_BalanceMngr_C::Destroy();
    PlatformCore::WP_WeightMngr_C::Destroy();
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->Release();
  }

  static PlatformCore::weighingvuko::Proxy& Proxy() { return RPCSetup::Instance()->GetWeighingVukoProxy(); }
  WP_BalanceMngr_C& Balance() { return *WP_BalanceMngr_C::Instance(); }

  // The module's requests so far, in the order they came.
  std::vector<std::string> Requests() const {
    std::vector<std::string> requests;
    for (const std::string& event : module.log.Events())
      if (event.rfind("proc ", 0) == 0) requests.push_back(event);
    return requests;
  }
  // Calls that send nothing are shown by a later call that is the next to arrive.
  void ExpectNextRequestIs(const std::function<void()>& marker, const std::string& request) {
    const size_t before = Requests().size();
    marker();
    ASSERT_TRUE(module.log.WaitForEvent(request));
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back(), request);
  }
  void Answer(unsigned char proc, const Bytes& args) {
    module.SetHandler(proc, [args](const data::DataI& request) { return Reply(request, args); });
  }
  void Refuse(unsigned char proc) {
    module.SetHandler(proc, [](const data::DataI& request) { return ExceptionReply(request, 5); });
  }

  FakeModule module;
};

struct OneWayCase {
  const char* name;
  std::function<int(WP_BalanceMngr_C&)> call;
  std::string request;
};

TEST_F(Module, OneWayProceduresSendTheirArgumentsAndReturnZero) {
  const std::vector<OneWayCase> cases = {
      {"DoWeighing", [](WP_BalanceMngr_C& b) { return b.DoWeighing(); }, Request(kClear)},
      {"DoZeroImmediate",
       [](WP_BalanceMngr_C& b) {
         Utilities::WP_STATE_tBalAbortCode code = 5;
         const int result = b.DoZeroImmediate(code);
         EXPECT_EQ(code, 0u);
         return result;
       },
       Request(kZeroImmediately)},
      {"DoAdjustment", [](WP_BalanceMngr_C& b) { return b.DoAdjustment(2, 100.5); },
       Request(kStartAdjustment,
               "060200"
               "050000000000205940")},
      {"DoWaitingForStability", [](WP_BalanceMngr_C& b) { return b.DoWaitingForStability(); }, Request(kStartWaiting)},
      {"StopWaitingForStability", [](WP_BalanceMngr_C& b) { return b.StopWaitingForStability(); },
       Request(kStopWaiting)},
      {"SetAutomaticTareIsEnable", [](WP_BalanceMngr_C& b) { return b.SetAutomaticTareIsEnable(true); },
       Request(kSetAutomaticTare, "0701")},
      {"SetPresetTareValue", [](WP_BalanceMngr_C& b) { return b.SetPresetTareValue(true, 12.5); },
       Request(kSetPresetTare,
               "0701"
               "050000000000002940")},
      {"ChangeStateInfo",
       [](WP_BalanceMngr_C& b) { return b.ChangeStateInfo(static_cast<PlatformCore::ChangeStateType>(3), 7); },
       Request(kChangeStateInfo,
               "060300"
               "0907")},
  };
  for (const OneWayCase& c : cases) {
    SCOPED_TRACE(c.name);
    int result = -1;
    ExpectNextRequestIs([&] { result = c.call(Balance()); }, c.request);
    EXPECT_EQ(result, 0);
  }
}

TEST_F(Module, WaitingForStabilityIsRefusedWhileAProcedureRuns) {
  Balance().BalanceStateHandler(0x0202);  // operating state 2
  EXPECT_EQ(Balance().DoWaitingForStability(), 2);
  ExpectNextRequestIs([&] { (void)Balance().StopWaitingForStability(); }, Request(kStopWaiting));
  Balance().BalanceStateHandler(0x0201);
  ExpectNextRequestIs([&] { EXPECT_EQ(Balance().DoWaitingForStability(), 0); }, Request(kStartWaiting));
}

Bytes Operate(unsigned value) { return Args(static_cast<PlatformCore::OperateResult>(value)); }

TEST_F(Module, ZeroAndTareTakeOnlyTheResultsTheyKnow) {
  struct Case {
    unsigned reply;
    int result;
  };
  for (const Case& c :
       {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{5, 0}, Case{7, 0}, Case{0xFFFF, 0}}) {
    SCOPED_TRACE(c.reply);
    Answer(kStartZero, Operate(c.reply));
    Answer(kStartTare, Operate(c.reply));
    EXPECT_EQ(Balance().DoZero(), c.result);
    EXPECT_EQ(Balance().DoTare(), c.result);
  }
  Refuse(kStartZero);
  Refuse(kStartTare);
  EXPECT_EQ(Balance().DoZero(), 3);
  EXPECT_EQ(Balance().DoTare(), 3);
}

TEST_F(Module, ANoReplyIsACallThatFailed) {
  Proxy().SetResponseTimeout(200ms);  // the module has no handler: it stays silent
  EXPECT_EQ(Balance().DoZero(), 3);
  EXPECT_EQ(Balance().DoTare(), 3);
  EXPECT_EQ(Balance().DoInitZero(), 3);
  EXPECT_EQ(Balance().GetLoadCellSWVersion(), "");
  std::string text = "old";
  EXPECT_TRUE(Balance().GetLevelingProductionInfo(text));
  EXPECT_EQ(text, "");
}

TEST_F(Module, InitZeroAndInternalAdjustmentReturnTheModulesValue) {
  Answer(kStartInitZero, Operate(7));
  EXPECT_EQ(Balance().DoInitZero(), 7);
  Answer(kStartInternalAdjustment, Operate(4));
  EXPECT_EQ(Balance().DoInternalAdjustment(1.0, 2.0, static_cast<PlatformCore::intAdjustProcess>(1)), 4);
  EXPECT_TRUE(module.log.WaitForEvent(Request(kStartInternalAdjustment,
                                              "05000000000000f03f"
                                              "050000000000000040"
                                              "060100")));
  Refuse(kStartInitZero);
  Refuse(kStartInternalAdjustment);
  EXPECT_EQ(Balance().DoInitZero(), 3);
  EXPECT_EQ(Balance().DoInternalAdjustment(1.0, 2.0, static_cast<PlatformCore::intAdjustProcess>(1)), 3);
}

TEST_F(Module, QueriesGiveTheModulesValuesOrTheirFailureValue) {
  Answer(kSetXA0006, {});
  EXPECT_TRUE(Balance().ExecuteXA0006WriteCmd(true, false, true, false));
  EXPECT_TRUE(module.log.WaitForEvent(Request(kSetXA0006,
                                              "0701"
                                              "0700"
                                              "0701"
                                              "0700")));
  Answer(kGetCommandValue, Args(std::uint16_t{0x1234}));
  uint16_t value = 0;
  EXPECT_TRUE(Balance().GetWeighingModuleCommandValue(7, value));
  EXPECT_EQ(value, 0x1234);
  EXPECT_TRUE(module.log.WaitForEvent(Request(kGetCommandValue, "0b0700")));
  Answer(kGetLoadCellSWVersion, Args(std::string("1.2.3")));
  EXPECT_EQ(Balance().GetLoadCellSWVersion(), "1.2.3");
  Answer(kGetLevelingSWVersion, Args(std::uint8_t{9}));
  EXPECT_EQ(Balance().GetLevelingSWVersion(), 9);

  for (unsigned char proc : {kSetXA0006, kGetCommandValue, kGetLoadCellSWVersion, kGetLevelingSWVersion}) Refuse(proc);
  EXPECT_FALSE(Balance().ExecuteXA0006WriteCmd(true, false, true, false));
  value = 5;
  EXPECT_FALSE(Balance().GetWeighingModuleCommandValue(7, value));
  EXPECT_EQ(value, 0);
  EXPECT_EQ(Balance().GetLoadCellSWVersion(), "");
  EXPECT_EQ(Balance().GetLevelingSWVersion(), 0);
}

TEST_F(Module, SignalProcessingInputsAreAppendedUpToTheirCount) {
  const std::array<double, 8> inputs = {1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5};
  struct Case {
    std::uint8_t count;
    bool ok;
    std::vector<double> values;
  };
  for (const Case& c : {Case{3, true, {-1, 1.5, 2.5, 3.5}}, Case{0, false, {-1}},
                        Case{12, true, {-1, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5}}}) {
    SCOPED_TRACE(static_cast<int>(c.count));
    Answer(kGetSignalProcessingInputValues, Args(c.count, inputs));
    std::vector<double> values{-1};
    EXPECT_EQ(Balance().GetSignalProcessingInputValues(11, values), c.ok);
    EXPECT_EQ(values, c.values);
  }
  EXPECT_TRUE(module.log.WaitForEvent(Request(kGetSignalProcessingInputValues, "0b0b00")));
  Refuse(kGetSignalProcessingInputValues);
  std::vector<double> values;
  EXPECT_FALSE(Balance().GetSignalProcessingInputValues(11, values));
  EXPECT_TRUE(values.empty());
}

// The tag a levelling request asks for.
unsigned TagOf(const data::DataI& request) {
  qz::ProcArgsDeserializer reader(ArgsOf(request));
  std::uint8_t tag = 0;
  reader.Read(tag);
  return tag;
}

TEST_F(Module, ALevellingTagValueThatIsNotPlainTextIsReplaced) {
  struct Case {
    unsigned char tag;
    std::string name, value;
    bool ok;
    std::string shown;
  };
  for (const Case& c :
       {Case{0, "serial", "A12-3", true, "A12-3"}, Case{2, "date", "12\x01", true, "999999"},
        Case{3, "hw", "1 2", true, "999"}, Case{5, "lot", "x\x7f", true, "99"}, Case{1, "batch", "", true, ""},
        Case{4, "none", "7", false, "7"}, Case{4, "kind", "none", false, "none"}}) {
    SCOPED_TRACE(c.name);
    Answer(kGetLevelingProductionInfo, Args(c.name, c.value));
    std::string name = "old", value = "old";
    EXPECT_EQ(Balance().GetLevelingBoardTagInfo(c.tag, name, value), c.ok);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(value, c.shown);
  }
  Refuse(kGetLevelingProductionInfo);
  std::string name = "old", value = "old";
  EXPECT_FALSE(Balance().GetLevelingBoardTagInfo(0, name, value));
  EXPECT_EQ(name, "");
  EXPECT_EQ(value, "");
}

TEST_F(Module, LevellingProductionInfoCollectsTheTagsUpToNone) {
  module.SetHandler(kGetLevelingProductionInfo, [](const data::DataI& request) {
    const unsigned tag = TagOf(request);
    if (tag >= 3) return Reply(request, Args(std::string("none"), std::string("none")));
    return Reply(request, Args("n" + std::to_string(tag), tag == 2 ? std::string("bad\t") : "v" + std::to_string(tag)));
  });
  std::string text;
  EXPECT_TRUE(Balance().GetLevelingProductionInfo(text));
  EXPECT_EQ(text, "n0 1 \"v0\" n1 1 \"v1\" n2 1 \"999999\"");
}

TEST_F(Module, AModuleThatNeverAnswersNoneIsAskedABoundedNumberOfTags) {
  std::atomic<unsigned> asked{0};
  module.SetHandler(kGetLevelingProductionInfo, [&](const data::DataI& request) {
    ++asked;
    return Reply(request, Args(std::string("a"), std::string("b")));
  });
  std::string text;
  EXPECT_TRUE(Balance().GetLevelingProductionInfo(text));
  EXPECT_EQ(asked.load(), WP_BalanceMngr_C::kLevelingMaxTags);
  std::string expected;
  for (unsigned i = 0; i < WP_BalanceMngr_C::kLevelingMaxTags; ++i) expected += "a 1 \"b\" ";
  expected.pop_back();
  EXPECT_EQ(text, expected);
}

TEST_F(Module, LevellingProductionInfoStopsAtItsTextLimit) {
  std::atomic<unsigned> asked{0};
  const std::string value(100, 'v');
  module.SetHandler(kGetLevelingProductionInfo, [&](const data::DataI& request) {
    ++asked;
    return Reply(request, Args(std::string("tag"), value));
  });
  std::string text;
  EXPECT_TRUE(Balance().GetLevelingProductionInfo(text));
  EXPECT_EQ(asked.load(), 3u);  // two entries of 109 characters, then the one that fills the text
  const std::string entry = "tag 1 \"" + value + "\" ";
  EXPECT_EQ(text, (entry + entry + entry).substr(0, WP_BalanceMngr_C::kLevelingTextMax));
}

// ---------------------------------------------------------------------------------
// The weighing parameters sent to the module

std::array<unsigned char, 100> Value100(std::initializer_list<unsigned char> first) {
  std::array<unsigned char, 100> value{};
  std::copy(first.begin(), first.end(), value.begin());
  return value;
}

TEST_F(Module, StoresWriteTheBlockAndSendTheValueWithItsWidth) {
  auto* params = WP_DataParameterMngr_C::Instance();
  const uint16_t timeout = 0x0A0B;
  ExpectNextRequestIs([&] { EXPECT_EQ(params->StoreSimpleParameter(41067, &timeout), 0); },
                      Request(kSetSimpleEx, Hx(Args(std::uint16_t{41067}, Value100({0x0B, 0x0A}), std::uint8_t{2}))));
  EXPECT_EQ(WP_DataParameterMngr_C::Read<uint16_t>(41067), 0x0A0B);

  const uint8_t unit = 3;
  ExpectNextRequestIs(
      [&] { EXPECT_EQ(params->Store1DArrayParameter(41021, &unit, 2), 0); },
      Request(kSetOneDEx, Hx(Args(std::uint16_t{41021}, Value100({3}), std::uint8_t{1}, std::uint8_t{2}))));
  EXPECT_EQ(WP_DataParameterMngr_C::Read<uint8_t>(41021, 2), 3);

  const uint16_t element = 9;
  ExpectNextRequestIs([&] { EXPECT_EQ(params->Store2DArrayParameter(11006, &element, 4, 3), 0); },
                      Request(kSetTwoDEx, Hx(Args(std::uint16_t{11006}, Value100({9}), std::uint8_t{2}, std::uint8_t{4},
                                                  std::uint8_t{3}))));
}

TEST_F(Module, RefusedStoresAndTheModulesOwnValuesAreNotSent) {
  auto* params = WP_DataParameterMngr_C::Instance();
  const uint8_t unit = 3;
  const uint16_t value = 7;
  ExpectNextRequestIs(
      [&] {
        EXPECT_EQ(params->Store1DArrayParameter(41021, &unit, 4), 1);
        EXPECT_EQ(params->StoreSimpleParameter(12345, &unit), 1);
        EXPECT_EQ(params->Store2DArrayParameter(11006, &value, 5, 0), 1);
        EXPECT_EQ(WP_DataParameterMngr_C::SynchronizeSimpleParameter(41067, &value), 0);
        params->Init();
      },
      Request(kStartSynchronize));
}

TEST_F(Module, BrevoltParametersCarryTheUpperLimitOfRangeZero) {
  PlatformCore::BrevoltParams expected;
  expected.rangeLimit1 = expected.rangeLimit2 = expected.rangeLimit3 = 220;  // the fixture's 220 g
  expected.minimumWeight1 = 5.5;
  ExpectNextRequestIs([&] { EXPECT_EQ(WP_DataParameterMngr_C::Instance()->StoreBrevoltParameter(5.5, 2), 0); },
                      Request(kSetBrevoltParams, Hx(Args(expected, std::uint16_t{2}))));
}

TEST(ModuleBeforeSetUp, EveryTwoWayProcedureFailsAtOnce) {
  TestSupport::LoadBalance({});
  auto& balance = *WP_BalanceMngr_C::Instance();
  EXPECT_EQ(balance.DoZero(), 3);
  EXPECT_EQ(balance.DoTare(), 3);
  EXPECT_EQ(balance.DoInitZero(), 3);
  EXPECT_FALSE(balance.ExecuteXA0006WriteCmd(false, false, false, false));
  EXPECT_EQ(balance.GetLoadCellSWVersion(), "");
  EXPECT_EQ(balance.DoWeighing(), 0);  // one-way: dropped
  EXPECT_EQ(WP_DataParameterMngr_C::Instance()->StoreSimpleParameter(41067, "\x01\x02"), 0);
  WP_BalanceMngr_C::Destroy();
}

}  // namespace
}  // namespace bindings_test
