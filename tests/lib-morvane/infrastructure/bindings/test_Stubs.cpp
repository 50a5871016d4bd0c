// The serving side: the node interface's answers and the decoding of every
// procedure of the module-callback interface.

#include <gtest/gtest.h>

#include <sstream>

#include "BindingsSupport.h"
#include "weighing/qz-rpc-client/NodeServer.h"
#include "weighing/qz-rpc-client/WeighingVukoCallbackInterface.h"

namespace bindings_test {
namespace {

using qz::ProcArgsDeserializer;

qz::RequestHandlerI& HandlerOf(const qz::StubI& stub, unsigned char index) {
  for (const auto& [procIdx, handler] : stub.GetRequestHandlers())
    if (procIdx == index) return handler.get();
  throw std::out_of_range("no handler");
}

std::vector<int> Indices(const qz::StubI& stub) {
  std::vector<int> indices;
  for (const auto& [procIdx, handler] : stub.GetRequestHandlers()) indices.push_back(procIdx);
  return indices;
}

DataPtr Request(unsigned short intf, unsigned char proc, const Bytes& args, data::DataI::MsgTypeEnum type,
                unsigned char seq = 7) {
  return qzrpc_test::MakeProc(type, 3, 1, intf, proc, args, seq);
}

// ---------------------------------------------------------------------------------
// Node interface

class NodeStub : public testing::Test {
 protected:
  // The reply's argument bytes, after checking its header against the request.
  std::string Answer(unsigned char proc, const Bytes& args = {}) {
    auto reply = HandlerOf(stub, proc).HandleRequest(Request(0x10, proc, args, data::DataI::kTwoWay));
    if (!reply || !*reply) return "no reply";
    const auto& package = static_cast<const data::RoutablePkgProcData&>(**reply);
    EXPECT_EQ(package.GetType(), data::DataI::kRoutablePkgProc);
    EXPECT_EQ(package.GetMsgType(), data::DataI::kResponse);
    EXPECT_EQ(package.GetSeqNum(), 7);
    EXPECT_EQ(package.GetIntfId(), 0x10);
    EXPECT_EQ(package.GetProcIdx(), proc);
    return Hx(package.GetProcArgs());
  }

  PlatformCore::node::Server server;
  PlatformCore::node::Stub stub{server};
};

TEST_F(NodeStub, AnswersEveryProcedureWithItsFixedReply) {
  EXPECT_EQ(Indices(stub), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(stub.GetIntfId(), 0x10);
  EXPECT_EQ(Answer(0), "0b0000");
  EXPECT_EQ(Answer(1), "8b14" + std::string(80, '0'));
  const std::string info =
      "0000"
      "0900"
      "0700070007000700070007000700"
      "0700"
      "030000030000030000030000"
      "0d00000000"
      "030000"
      "8910" +
      std::string(32, '0');
  EXPECT_EQ(Answer(2), info);
  EXPECT_EQ(Answer(2).size(), 2u * 58);
  EXPECT_EQ(Answer(3), "");
  EXPECT_EQ(Answer(4, Args(std::string("hello"))), "0304006563686f");
  EXPECT_EQ(Answer(4, Args(std::string())), "0304006563686f");
}

TEST_F(NodeStub, AnEchoRequestWithoutItsTextLeavesTheHandlerWithTheReadersException) {
  EXPECT_THROW((void)HandlerOf(stub, 4).HandleRequest(Request(0x10, 4, FromHex("030500656368"), data::DataI::kTwoWay)),
               ProcArgsDeserializer::OutOfBoundsException);
}

class RefusingServer : public PlatformCore::node::ServerI {
 public:
  unsigned short GetMtu() override { throw qz::RequestResult(qz::RequestResult::kException, 77); }
  std::array<unsigned short, 20> GetInterfaceEntries() override { return {}; }
  PlatformCore::NodeInformation GetNodeInformation() override { return {}; }
  void Restart() override {}
  std::string GetEchoString(const std::string& text) override { return text; }
};

TEST(NodeStubOfAThrowingServer, AnswersWithAnExceptionPackage) {
  RefusingServer server;
  PlatformCore::node::Stub stub(server);
  auto reply = HandlerOf(stub, 0).HandleRequest(Request(0x10, 0, {}, data::DataI::kTwoWay, 9));
  ASSERT_TRUE(reply && *reply);
  ASSERT_EQ((*reply)->GetType(), data::DataI::kRoutablePkgExcp);
  const auto& exception = static_cast<const data::RoutablePkgExcpData&>(**reply);
  EXPECT_EQ(exception.GetMsgType(), data::DataI::kException);
  EXPECT_EQ(exception.GetExcpId(), 77);
  EXPECT_EQ(exception.GetSeqNum(), 9);
  EXPECT_EQ(exception.GetIntfId(), 0x10);
  EXPECT_EQ(exception.GetProcIdx(), 0);
}

// ---------------------------------------------------------------------------------
// Module callback interface

namespace cb = PlatformCore::weighingvukocallback;

std::string Num(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// Writes each call as "<index> <decoded arguments>".
class RecordingServer : public cb::ServerI {
 public:
  void OnWeightUpdate(
      const std::tuple<PlatformCore::RawWeightValue, std::array<unsigned char, 7>, unsigned>& a) override {
    const auto& [weight, leveling, extra] = a;
    Add("0 " + Num(weight.gross.value) + " " + Num(weight.tare.value) + " " + std::to_string(weight.extraFlag) + " " +
        std::to_string(leveling[6]) + " " + std::to_string(extra));
  }
  void OnKORBStateChanged(const PlatformCore::KORBStatus& a) override { Add("1 " + std::to_string(a)); }
  void OnBalanceStateChanged(const PlatformCore::BalanceStateResult& a) override {
    Add("2 " + std::to_string(a.state) + " " + std::to_string(a.additional.abortCode) + " " +
        std::to_string(a.additional.errorState) + " " + Num(a.additional.requestWeight) + " " +
        Num(a.additional.verificationFactor));
  }
  void SynchronizeSimpleWeighingParam(
      const std::tuple<unsigned short, std::array<unsigned char, 100>, bool>& a) override {
    Add("3 " + std::to_string(std::get<0>(a)) + " " + Ends(std::get<1>(a)) + " " + std::to_string(std::get<2>(a)));
  }
  void SynchronizeOneDArrayWeighingParam(
      const std::tuple<unsigned short, std::array<unsigned char, 100>, bool, unsigned char>& a) override {
    const auto& [ident, value, valid, index] = a;
    Add("4 " + std::to_string(ident) + " " + Ends(value) + " " + std::to_string(valid) + " " + std::to_string(index));
  }
  void SynchronizeTwoDArrayWeighingParam(const std::tuple<unsigned short, std::array<unsigned char, 100>, bool,
                                                          unsigned char, unsigned char>& a) override {
    const auto& [ident, value, valid, first, second] = a;
    Add("5 " + std::to_string(ident) + " " + Ends(value) + " " + std::to_string(valid) + " " + std::to_string(first) +
        " " + std::to_string(second));
  }
  void StartToSynchronizeWeighingParam() override { Add("6"); }
  void SynchronizeWeighingParamDone() override { Add("7"); }
  void SynchronizeTimestamp(const PlatformCore::SensorTimestamp& t) override {
    Add("8 " + std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day) + " " +
        std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" + std::to_string(t.second) + "." +
        std::to_string(t.hundredths));
  }
  void OnSignalPlantDataUpdate(const PlatformCore::SignalPlantData& a) override {
    Add("9 " + Num(a.plantValue1) + " " + Num(a.plantValue2) + " " + Num(a.plantValue3));
  }
  void LFTKeyPressed() override { Add("10"); }
  void IsWaitingAutoTare(const bool& a) override { Add("11 " + std::to_string(a)); }
  void LoadCellErrorInfo(const std::tuple<unsigned short, unsigned short>& a) override {
    Add("12 " + std::to_string(std::get<0>(a)) + " " + std::to_string(std::get<1>(a)));
  }
  void AuthenticationDone(const bool& a) override { Add("13 " + std::to_string(a)); }
  void SynchronizeSimpleWeighingParamEx(
      const std::tuple<unsigned short, std::array<unsigned char, 100>, unsigned char, bool>& a) override {
    const auto& [ident, value, length, valid] = a;
    Add("14 " + std::to_string(ident) + " " + Ends(value) + " " + std::to_string(length) + " " + std::to_string(valid));
  }
  void SynchronizeOneDArrayWeighingParamEx(const std::tuple<unsigned short, std::array<unsigned char, 100>,
                                                            unsigned char, bool, unsigned char>& a) override {
    const auto& [ident, value, length, valid, index] = a;
    Add("15 " + std::to_string(ident) + " " + Ends(value) + " " + std::to_string(length) + " " + std::to_string(valid) +
        " " + std::to_string(index));
  }
  void SynchronizeTwoDArrayWeighingParamEx(
      const std::tuple<unsigned short, std::array<unsigned char, 100>, unsigned char, bool, unsigned char,
                       unsigned char>& a) override {
    const auto& [ident, value, length, valid, first, second] = a;
    Add("16 " + std::to_string(ident) + " " + Ends(value) + " " + std::to_string(length) + " " + std::to_string(valid) +
        " " + std::to_string(first) + " " + std::to_string(second));
  }
  void OnWeightDataUpdate(const std::tuple<std::array<unsigned char, 80>, unsigned char>& a) override {
    Add("17 " + Ends(std::get<0>(a)) + " " + std::to_string(std::get<1>(a)));
  }
  void OnImmediateWeightUpdate(const std::tuple<std::array<unsigned char, 40>, unsigned char>& a) override {
    Add("18 " + Ends(std::get<0>(a)) + " " + std::to_string(std::get<1>(a)));
  }

  std::vector<std::string> calls;

 private:
  template <size_t N>
  static std::string Ends(const std::array<unsigned char, N>& value) {
    return std::to_string(value.front()) + ".." + std::to_string(value.back());
  }
  void Add(std::string call) { calls.push_back(std::move(call)); }
};

std::array<unsigned char, 100> Counting100() {
  std::array<unsigned char, 100> value;
  for (size_t i = 0; i < value.size(); ++i) value[i] = static_cast<unsigned char>(i);
  return value;
}

struct CallbackRow {
  unsigned char proc;
  Bytes args;
  std::string call;
};

std::vector<CallbackRow> CallbackRows() {
  PlatformCore::RawWeightValue raw;
  raw.gross.value = 12.5;
  raw.tare.value = 2.5;
  raw.extraFlag = true;
  PlatformCore::BalanceStateResult state;
  state.state = 0x0402;
  state.additional.abortCode = 2;
  state.additional.errorState = 3;
  state.additional.requestWeight = 200;
  state.additional.verificationFactor = 1.5;
  PlatformCore::SignalPlantData plant{1.5, 2.5, 3.5};
  std::array<unsigned char, 7> leveling{0, 0, 0, 0, 0, 0, 9};
  std::array<unsigned char, 80> main{};
  main.front() = 1;
  main.back() = 80;
  std::array<unsigned char, 40> immediate{};
  immediate.front() = 2;
  immediate.back() = 40;
  const Bytes counting = Cat({FromHex("8964"), [] {
                                Bytes bytes;
                                for (unsigned i = 0; i < 100; ++i) bytes.push_back(static_cast<std::byte>(i));
                                return bytes;
                              }()});
  const auto kind = static_cast<PlatformCore::KORBStatus>(4);
  return {
      {0, Args(raw, leveling, 77u), "0 12.5 2.5 1 9 77"},
      {1, Args(kind), "1 4"},
      {2, Args(state), "2 1026 2 3 200 1.5"},
      {3, Cat({FromHex("0b0201"), counting, FromHex("0701")}), "3 258 0..99 1"},
      {4, Args(std::uint16_t{300}, Counting100(), false, std::uint8_t{5}), "4 300 0..99 0 5"},
      {5, Args(std::uint16_t{300}, Counting100(), true, std::uint8_t{1}, std::uint8_t{2}), "5 300 0..99 1 1 2"},
      {6, {}, "6"},
      {7, {}, "7"},
      {8, FromHex("0000 0be807 0901 0907 0909 0905 0903 0900"), "8 2024-1-7 9:5:3.0"},
      {9, Args(plant), "9 1.5 2.5 3.5"},
      {10, {}, "10"},
      {11, FromHex("0701"), "11 1"},
      {12, FromHex("0b0300 0b0700"), "12 3 7"},
      {13, FromHex("0700"), "13 0"},
      {14, Args(std::uint16_t{11}, Counting100(), std::uint8_t{4}, true), "14 11 0..99 4 1"},
      {15, Args(std::uint16_t{11}, Counting100(), std::uint8_t{4}, true, std::uint8_t{6}), "15 11 0..99 4 1 6"},
      {16, Args(std::uint16_t{300}, Counting100(), std::uint8_t{4}, false, std::uint8_t{1}, std::uint8_t{2}),
       "16 300 0..99 4 0 1 2"},
      {17, Args(main, std::uint8_t{78}), "17 1..80 78"},
      {18, Args(immediate, std::uint8_t{38}), "18 2..40 38"},
  };
}

class CallbackStub : public testing::Test {
 protected:
  RecordingServer server;
  cb::Stub stub{server};
};

TEST_F(CallbackStub, EveryProcedureReachesTheServerOperationOfItsIndexWithItsArguments) {
  EXPECT_EQ(stub.GetIntfId(), 0x120);
  std::vector<int> expected(19);
  for (int i = 0; i < 19; ++i) expected[i] = i;
  EXPECT_EQ(Indices(stub), expected);
  for (const CallbackRow& row : CallbackRows()) {
    SCOPED_TRACE("procedure " + std::to_string(row.proc));
    server.calls.clear();
    auto reply = HandlerOf(stub, row.proc).HandleRequest(Request(0x120, row.proc, row.args, data::DataI::kOneWay));
    EXPECT_FALSE(reply.has_value());  // one-way: never answered
    EXPECT_EQ(server.calls, std::vector<std::string>{row.call});
  }
}

TEST_F(CallbackStub, ArgumentsOneByteShortThrowBeforeTheServerAndSurplusBytesAreIgnored) {
  for (const CallbackRow& row : CallbackRows()) {
    if (row.args.empty()) continue;
    SCOPED_TRACE("procedure " + std::to_string(row.proc));
    server.calls.clear();
    Bytes shorter(row.args.begin(), row.args.end() - 1);
    EXPECT_THROW((void)HandlerOf(stub, row.proc).HandleRequest(Request(0x120, row.proc, shorter, data::DataI::kOneWay)),
                 ProcArgsDeserializer::OutOfBoundsException);
    EXPECT_TRUE(server.calls.empty());
    Bytes longer = Cat({row.args, FromHex("ffff")});
    (void)HandlerOf(stub, row.proc).HandleRequest(Request(0x120, row.proc, longer, data::DataI::kOneWay));
    EXPECT_EQ(server.calls, std::vector<std::string>{row.call});
  }
}

TEST_F(CallbackStub, AnEmptyArrayFlagLeavesTheArrayZeroAndTheNextValueIsRead) {
  (void)HandlerOf(stub, 17).HandleRequest(Request(0x120, 17, FromHex("c9 094e"), data::DataI::kOneWay));
  EXPECT_EQ(server.calls, std::vector<std::string>{"17 0..0 78"});
}

}  // namespace
}  // namespace bindings_test
