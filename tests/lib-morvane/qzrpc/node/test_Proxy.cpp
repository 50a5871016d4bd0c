#include <gtest/gtest.h>

#include "CalcInterface.h"
#include "qzrpc/RequestResult.h"
#include "qzrpc/Sequence.h"

using ovet::lib::qzrpc::RequestResult;
using ovet::lib::qzrpc::Sequence;
using ovet::lib::qzrpc::data::DataI;
using namespace qzrpc_test;

namespace {

TEST(Sequence, DefaultCountsZeroToFifteenAndWraps) {
  Sequence sequence;
  for (int i = 0; i < 16; ++i) EXPECT_EQ(sequence.GetAndIncrement(), i);
  EXPECT_EQ(sequence.GetAndIncrement(), 0);
}

TEST(Sequence, CountsWithinItsBounds) {
  Sequence sequence(3, 5);
  for (int expected : {3, 4, 5, 3, 4}) EXPECT_EQ(sequence.GetAndIncrement(), expected);
}

TEST(RequestResult, TextTypeIdAndSuccess) {
  const RequestResult exception(RequestResult::kException, 1024);
  EXPECT_STREQ(exception.what(), "QZ-RPC exception: 1024");
  EXPECT_EQ(exception.GetType(), RequestResult::kException);
  EXPECT_EQ(exception.GetId(), 1024);
  EXPECT_FALSE(exception.Success());
  const RequestResult success(RequestResult::kSuccess, 0);
  EXPECT_TRUE(success.Success());
  EXPECT_STREQ(success.what(), "QZ-RPC exception: 0");
  const RequestResult copy = exception;
  EXPECT_STREQ(copy.what(), "QZ-RPC exception: 1024");
  EXPECT_EQ(copy.GetId(), 1024);
}

TEST(ProxyBase, SendDataSetsTheAddressingFields) {
  CalcProxy proxy(1, 0x110);
  RecordingSender sender;
  proxy.SetDataSender(sender);
  auto package = ovet::lib::qzrpc::data::DataFactory().CreateDataFromTypeBytes(DataI::kRoutablePkgProc,
                                                                               DataI::kTwoWay, {});
  ASSERT_TRUE(proxy.SendData(4, 7, std::move(package)));
  ASSERT_EQ(sender.Size(), 1u);
  const auto& sent = static_cast<const ovet::lib::qzrpc::data::RoutablePkgData&>(sender.At(0));
  EXPECT_EQ(sent.GetValue(2), B({1}));
  EXPECT_EQ(sent.GetSeqNum(), 4);
  EXPECT_EQ(sent.GetIntfId(), 0x110);
  EXPECT_EQ(sent.GetProcIdx(), 7);
  EXPECT_EQ(sent.GetMsgType(), DataI::kTwoWay);
}

TEST(ProxyBase, AnswersWhatItsSenderAnswers) {
  CalcProxy proxy(1);
  auto package = [] {
    return ovet::lib::qzrpc::data::DataFactory().CreateDataFromTypeBytes(DataI::kRoutablePkgProc, DataI::kOneWay, {});
  };
  EXPECT_FALSE(proxy.SendData(0, 0, package())) << "the null sender refuses";
  RecordingSender sender;
  sender.SetAnswer(false);
  proxy.SetDataSender(sender);
  EXPECT_FALSE(proxy.SendData(0, 0, package()));
  EXPECT_THROW((void)proxy.SendData(0, 0, MakePacket(DataI::kHbtReq)), std::bad_cast);
}

TEST(ProxyBase, TwoWayCallOnANullSenderFailsAtOnce) {
  CalcProxy proxy(1);
  EXPECT_EQ(proxy.GetResponseTimeout(), std::chrono::milliseconds(5000));
  std::uint16_t sum = 99;
  const RequestResult result = proxy.Add(1, 2, sum);
  EXPECT_EQ(result.GetType(), RequestResult::kFailure);
  EXPECT_EQ(result.GetId(), 0);
  EXPECT_EQ(sum, 99);
}

}  // namespace
