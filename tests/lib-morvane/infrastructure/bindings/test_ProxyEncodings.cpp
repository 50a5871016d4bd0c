// The calling side: every procedure's package, argument bytes and sequence numbers.

#include <gtest/gtest.h>

#include "BindingsSupport.h"
#include "weighing/qz-rpc-client/NodeInterface.h"
#include "weighing/qz-rpc-client/WeighingVukoInterface.h"

namespace bindings_test {
namespace {

using PlatformCore::weighingvuko::Proxy;

// 12.5, 1.0, 2.0 and 2.5 as little-endian doubles.
const std::string k12_5 = "0000000000002940";
const std::string k1 = "000000000000f03f";
const std::string k2 = "0000000000000040";
const std::string k2_5 = "0000000000000440";

std::array<unsigned char, 100> Value4() {
  std::array<unsigned char, 100> value{};
  value[0] = 0xDE;
  value[1] = 0xAD;
  value[2] = 0xBE;
  value[3] = 0xEF;
  return value;
}
const Bytes kValue100 = Cat({FromHex("8964 deadbeef"), Repeat(0, 96)});

template <size_t N>
std::array<unsigned char, N> Filled(unsigned char value) {
  std::array<unsigned char, N> array;
  array.fill(value);
  return array;
}

struct Row {
  unsigned char proc;
  bool twoWay;
  std::function<void(Proxy&)> call;
  Bytes args;
};

std::vector<Row> Rows() {
  PlatformCore::SensorTimestamp timestamp;
  timestamp.year = 2024;
  timestamp.month = 1;
  timestamp.day = 7;
  timestamp.hour = 9;
  timestamp.minute = 5;
  timestamp.second = 3;
  PlatformCore::BrevoltParams brevolt{1.0, 2.0, 1.0, 2.0, 1.0, 2.0};
  auto method = static_cast<PlatformCore::balAdjustMethod>(3);
  auto process = static_cast<PlatformCore::intAdjustProcess>(4);
  auto stateType = static_cast<PlatformCore::ChangeStateType>(1);
  PlatformCore::OperateResult result{};
  return {
      {0, false, [](Proxy& p) { p.StartMainWeightStream(200); }, FromHex("0bc800")},
      {1, false, [](Proxy& p) { p.StopMainWeightStream(); }, {}},
      {2, true, [result](Proxy& p) mutable { (void)p.StartTare(result); }, {}},
      {3, false, [](Proxy& p) { p.TareImmediately(); }, {}},
      {6, false, [](Proxy& p) { p.ZeroImmediately(); }, {}},
      {7, false,
       [=](Proxy& p) {
         p.StartAdjustment({method, 12.5});
       },
       FromHex("060300 05" + k12_5)},
      {8, true,
       [=](Proxy& p) mutable {
         (void)p.StartInternalAdjustment({1.0, 2.0, process}, result);
       },
       FromHex("05" + k1 + "05" + k2 + "060400")},
      {10, false,
       [](Proxy& p) {
         p.StartSynchronizeWeighingParam({Filled<128>(0xAA), true});
       },
       Cat({FromHex("8980"), Repeat(0xAA, 128), FromHex("0701")})},
      {15, false, [=](Proxy& p) { p.SetTimestamp(timestamp); }, FromHex("0000 0be807 0901 0907 0909 0905 0903 0900")},
      {16, false,
       [](Proxy& p) {
         p.SetSimpleWeighingParam({0x0102, Value4()});
       },
       Cat({FromHex("0b0201"), kValue100})},
      {17, false,
       [](Proxy& p) {
         p.SetOneDArrayWeighingParam({0x0102, Value4(), 5});
       },
       Cat({FromHex("0b0201"), kValue100, FromHex("0905")})},
      {18, false,
       [](Proxy& p) {
         p.SetTwoDArrayWeighingParam({0x0102, Value4(), 1, 2});
       },
       Cat({FromHex("0b0201"), kValue100, FromHex("0901 0902")})},
      {19, false, [](Proxy& p) { p.SetLevelingCommand(7); }, FromHex("0b0700")},
      {20, false,
       [=](Proxy& p) {
         p.SetBrevoltParams({brevolt, 9});
       },
       FromHex("0000 05" + k1 + "05" + k2 + "05" + k1 + "05" + k2 + "05" + k1 + "05" + k2 + "0b0900")},
      {25, false,
       [=](Proxy& p) {
         p.ChangeStateInfo({stateType, 2});
       },
       FromHex("060100 0902")},
      {26, false, [](Proxy& p) { p.SetAutomaticTareIsEnable(true); }, FromHex("0701")},
      {27, false,
       [](Proxy& p) {
         p.SetPresetTareValue({true, 12.5});
       },
       FromHex("0701 05" + k12_5)},
      {28, true,
       [](Proxy& p) {
         (void)p.SetXA0006Value({true, false, true, false});
       },
       FromHex("0701 0700 0701 0700")},
      {30, false,
       [](Proxy& p) {
         p.StartAuthentication({Filled<130>(0x55), false});
       },
       Cat({FromHex("8982"), Repeat(0x55, 130), FromHex("0700")})},
      {32, false,
       [](Proxy& p) {
         p.SetSimpleWeighingParamEx({0x0102, Value4(), 4});
       },
       Cat({FromHex("0b0201"), kValue100, FromHex("0904")})},
      {33, false,
       [](Proxy& p) {
         p.SetOneDArrayWeighingParamEx({0x0102, Value4(), 4, 9});
       },
       Cat({FromHex("0b0201"), kValue100, FromHex("0904 0909")})},
      {34, false,
       [](Proxy& p) {
         p.SetTwoDArrayWeighingParamEx({0x0102, Value4(), 4, 1, 2});
       },
       Cat({FromHex("0b0201"), kValue100, FromHex("0904 0901 0902")})},
      {35, false,
       [](Proxy& p) {
         p.StartAuthenticationEx({Filled<130>(0x33), 88, true});
       },
       Cat({FromHex("8982"), Repeat(0x33, 130), FromHex("0958 0701")})},
      {36, true,
       [](Proxy& p) {
         std::tuple<std::string, std::string> info;
         (void)p.GetLevelingProductionInfo(2, info);
       },
       FromHex("0902")},
      {38, false, [](Proxy& p) { p.SetTareValue(2.5); }, FromHex("05" + k2_5)},
      {40, false, [](Proxy& p) { p.StartErrorExecption(500); }, FromHex("0bf401")},
      {41, true,
       [](Proxy& p) {
         std::tuple<unsigned char, std::array<double, 8>> values;
         (void)p.GetSignalProcessingInputValues(3, values);
       },
       FromHex("0b0300")},
      {42, false, [](Proxy& p) { p.SetLevelingOption(1); }, FromHex("0b0100")},
      {43, true,
       [](Proxy& p) {
         unsigned short value = 0;
         (void)p.GetCommandValue(0x1234, value);
       },
       FromHex("0b3412")},
      {45, true,
       [](Proxy& p) {
         unsigned int value = 0;
         (void)p.GetSolvaneParamValue(11018, value);
       },
       FromHex("0b0a2b")},
      {46, true,
       [](Proxy& p) {
         double value = 0;
         (void)p.GetSolvaneParamFloatValue(11019, value);
       },
       FromHex("0b0b2b")},
      {47, false,
       [](Proxy& p) {
         p.SetSolvaneParamValue({11017, 5});
       },
       FromHex("0b092b 0d05000000")},
      {48, false,
       [](Proxy& p) {
         p.SetSolvaneParamFloatValue({11019, 1.0});
       },
       FromHex("0b0b2b 05" + k1)},
      {50, false,
       [](Proxy& p) {
         p.SetImmediateWeightUpdateRate({true, 100});
       },
       FromHex("0701 0b6400")},
      {51, false, [](Proxy& p) { p.EraseUserPartitions(); }, {}},
  };
}

class ModuleProxy : public testing::Test {
 protected:
  ModuleProxy() {
    sender.SetAnswer(false);  // two-way calls then end at once with type 1
    proxy.SetDataSender(sender);
  }
  const data::RoutablePkgProcData& Sent(size_t i) {
    return static_cast<const data::RoutablePkgProcData&>(sender.At(i));
  }
  qzrpc_test::RecordingSender sender;
  Proxy proxy{1};
};

TEST_F(ModuleProxy, EveryProcedureSendsItsArgumentBytesInOnePackage) {
  const auto rows = Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE("procedure " + std::to_string(row.proc));
    row.call(proxy);
    ASSERT_EQ(sender.Size(), i + 1);
    const auto& package = Sent(i);
    EXPECT_EQ(package.GetType(), data::DataI::kRoutablePkgProc);
    EXPECT_EQ(package.GetMsgType(), row.twoWay ? data::DataI::kTwoWay : data::DataI::kOneWay);
    EXPECT_EQ(package.GetValue(2), B({1}));  // the module, node 1
    EXPECT_EQ(package.GetIntfId(), 0x110);
    EXPECT_EQ(package.GetProcIdx(), row.proc);
    EXPECT_EQ(package.GetSeqNum(), 0);
    EXPECT_EQ(Hx(package.GetProcArgs()), Hx(row.args));
    EXPECT_EQ(package.GetBytes().size(), 11 + row.args.size());  // the zero template of 11 + n bytes
  }
}

TEST_F(ModuleProxy, EachProcedureCountsItsOwnSequenceNumbers) {
  for (int i = 0; i < 16; ++i) proxy.ClearTare();
  proxy.Clear();
  proxy.ClearTare();
  unsigned int hours = 0;
  (void)proxy.GetTotalOperatingHours(hours);
  (void)proxy.GetTotalOperatingHours(hours);
  ASSERT_EQ(sender.Size(), 20u);
  EXPECT_EQ(Sent(15).GetSeqNum(), 15);
  EXPECT_EQ(Sent(16).GetProcIdx(), 9);
  EXPECT_EQ(Sent(16).GetSeqNum(), 0);
  EXPECT_EQ(Sent(17).GetSeqNum(), 0);  // the seventeenth ClearTare
  EXPECT_EQ(Sent(18).GetSeqNum(), 0);
  EXPECT_EQ(Sent(19).GetSeqNum(), 1);
}

TEST_F(ModuleProxy, ListsItsSeventeenReplyCallbacksInProcedureOrder) {
  std::vector<int> indices;
  for (const auto& [index, callback] : proxy.GetTwoWayResponseCallbacks()) indices.push_back(index);
  EXPECT_EQ(indices, (std::vector<int>{2, 4, 5, 8, 21, 22, 23, 24, 28, 36, 39, 41, 43, 44, 45, 46, 49}));
  EXPECT_EQ(proxy.GetIntfId(), 0x110);
  EXPECT_EQ(proxy.GetPeerNodeId(), 1);
}

TEST(NodeProxy, SendsTheEchoTextAsOneStringAndListsFiveCallbacks) {
  qzrpc_test::RecordingSender sender;
  sender.SetAnswer(false);
  PlatformCore::node::Proxy proxy(1);
  proxy.SetDataSender(sender);
  std::string echo = "unchanged";
  const qz::RequestResult result = proxy.GetEchoString("echo", echo);
  EXPECT_EQ(result.GetType(), qz::RequestResult::kFailure);
  EXPECT_EQ(echo, "unchanged");
  ASSERT_EQ(sender.Size(), 1u);
  const auto& package = static_cast<const data::RoutablePkgProcData&>(sender.At(0));
  EXPECT_EQ(package.GetIntfId(), 0x10);
  EXPECT_EQ(package.GetProcIdx(), 4);
  EXPECT_EQ(Hx(package.GetProcArgs()), "0304006563686f");
  std::vector<int> indices;
  for (const auto& [index, callback] : proxy.GetTwoWayResponseCallbacks()) indices.push_back(index);
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace bindings_test
