/*
 * Feeds packets straight into a Dispatcher, without ports or nodes around it, and checks where
 * they end up. Requests go to the stub of their interface, whose reply lands in the
 * RecordingSender; responses are looked up by peer node, interface and procedure and end in a
 * proxy's callback. Proxies send through the same recorder, so its indices count their calls too.
 * Calls that block on a response run on a second thread while the test delivers the answer.
 */
#include <gtest/gtest.h>

#include <future>

#include "CalcInterface.h"
#include "qzrpc/Dispatcher.h"
#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/RequestResult.h"

using ovet::lib::qzrpc::Dispatcher;
using ovet::lib::qzrpc::RequestResult;
using ovet::lib::qzrpc::data::DataI;
using namespace qzrpc_test;

namespace {

// A dispatcher as a server node has it: node 1, replies to sender.
class Dispatch : public testing::Test {
 protected:
  Dispatch() {
    dispatcher.SetDataSender(sender);
    dispatcher.AddStub(stub);
  }
  static Bytes U16Args(std::initializer_list<std::uint16_t> values) {
    Bytes args;
    ovet::lib::qzrpc::ProcArgsSerializer writer(args);
    for (std::uint16_t v : values) writer.Write(v);
    return args;
  }

  RecordingSender sender;
  CalcStub stub;
  Dispatcher dispatcher;
};

TEST_F(Dispatch, ARequestIsAnsweredWithSwappedNodes) {
  // MakeProc takes the destination first, then the source: the request goes from node 3 to node 1,
  // the reply from 1 to 3. The reply keeps the number 9, by which the caller finds its waiting
  // call.
  dispatcher.OnDataReceive(MakeProc(DataI::kTwoWay, 1, 3, kCalcIntf, kAdd, U16Args({2, 3}), 9));
  ASSERT_EQ(sender.Size(), 1u);
  const auto& reply = static_cast<const ovet::lib::qzrpc::data::RoutablePkgProcData&>(sender.At(0));
  EXPECT_EQ(reply.GetValue(2), B({3}));
  EXPECT_EQ(reply.GetValue(3), B({1}));
  EXPECT_EQ(reply.GetMsgType(), DataI::kResponse);
  EXPECT_EQ(reply.GetSeqNum(), 9);
  // 2 + 3 = 5, written after a leading 0x0B as two bytes, low byte first.
  EXPECT_EQ(reply.GetProcArgs(), B({0x0B, 0x05, 0x00}));
}

TEST_F(Dispatch, OneWayRequestsGetNoReply) {
  dispatcher.OnDataReceive(MakeProc(DataI::kOneWay, 1, 3, kCalcIntf, kNote, U16Args({42})));
  EXPECT_EQ(stub.log.Events(), std::vector<std::string>{"note 42"});
  EXPECT_EQ(sender.Size(), 0u);
}

// An unknown interface (0x99), an unknown procedure (77) and a packet that is no package at all.
// The first two are two-way, yet the caller gets no error back and the log stays empty too.
TEST_F(Dispatch, UnknownInterfacesProceduresAndNonPackagesAreDroppedSilently) {
  LogCapture capture;
  dispatcher.OnDataReceive(MakeProc(DataI::kTwoWay, 1, 3, 0x99, 0));
  dispatcher.OnDataReceive(MakeProc(DataI::kTwoWay, 1, 3, kCalcIntf, 77));
  dispatcher.OnDataReceive(MakePacket(DataI::kRegNodeRep, B({1, 3})));
  EXPECT_EQ(sender.Size(), 0u);
  EXPECT_EQ(capture.Take(), "");
}

TEST_F(Dispatch, RemovedStubsServeNoMore) {
  dispatcher.RemoveStub(stub);
  dispatcher.OnDataReceive(MakeProc(DataI::kOneWay, 1, 3, kCalcIntf, kNote, U16Args({1})));
  EXPECT_EQ(stub.log.Events().size(), 0u);
}

// A handler that throws (here on a request without its string): the exception goes
// on to the deliverer, nothing is sent, and the dispatcher is unlocked.
TEST_F(Dispatch, AThrowingHandlersExceptionReachesTheCallerUnlocked) {
  EXPECT_THROW(dispatcher.OnDataReceive(MakeProc(DataI::kTwoWay, 1, 3, kCalcIntf, kEcho)),
               ovet::lib::qzrpc::ProcArgsDeserializer::OutOfBoundsException);
  // No error reply goes out in place of the result. Should the exception leave the lock held, the
  // RemoveStub on the second thread would block and the test would hang instead of failing.
  EXPECT_EQ(sender.Size(), 0u);
  // Another thread can take the lock again.
  std::async(std::launch::async, [this] { dispatcher.RemoveStub(stub); }).get();
}

TEST_F(Dispatch, RepliesReachTheCallbackOfTheirPeerInterfaceAndProcedure) {
  CalcProxy proxy(1, 0x110);
  dispatcher.AddProxy(proxy);
  LogCapture capture;
  // Each of the three replies fails at a different step: procedure 7 is not listed, node 2 has no
  // proxy, and interface 0x111 is unknown for node 1. The log gives the numbers in decimal, so
  // 0x111 reads 273.
  dispatcher.OnDataReceive(MakeProc(DataI::kResponse, 3, 1, 0x110, 7));
  dispatcher.OnDataReceive(MakeProc(DataI::kResponse, 3, 2, 0x110, kAdd));
  dispatcher.OnDataReceive(MakeProc(DataI::kResponse, 3, 1, 0x111, kAdd));
  const std::string log = capture.Take();
  EXPECT_NE(log.find("Procedure index of reply not found in callback list: 7"), std::string::npos);
  EXPECT_NE(log.find("Peer node id of reply not found in callback list: 2"), std::string::npos);
  EXPECT_NE(log.find("Interface id of reply not found in callback list: 273"), std::string::npos);
}

// A proxy without two-way procedures enters no table: a reply to its interface names
// the interface, not a procedure.
TEST_F(Dispatch, AReplyToAProxyWithoutTwoWayProceduresNamesItsInterface) {
  struct OneWayOnly : public ovet::lib::qzrpc::ProxyBase {
    OneWayOnly() : ProxyBase(1, 0xE0) {}
    unsigned short GetIntfId() const override { return 0xE0; }
    TwoWayResponseCallbacks GetTwoWayResponseCallbacks() const override { return {}; }
  } oneWay;
  CalcProxy calc(1, 0x110);  // node 1 has a table through this one
  dispatcher.AddProxy(calc);
  dispatcher.AddProxy(oneWay);
  LogCapture capture;
  dispatcher.OnDataReceive(MakeProc(DataI::kResponse, 3, 1, 0xE0, 0));
  const std::string log = capture.Take();
  // 0xE0 is 224. The search must get past node 1, which calc provides, and stop at the interface.
  EXPECT_NE(log.find("Interface id of reply not found in callback list: 224"), std::string::npos) << log;
  EXPECT_EQ(log.find("Procedure index"), std::string::npos) << log;
}

TEST_F(Dispatch, AddingGivesTheProxyTheSenderAndASecondProxyReplacesTheFirst) {
  CalcProxy first(1);
  CalcProxy second(1);
  dispatcher.AddProxy(first);
  // This goes out through the sender that AddProxy handed over, as entry 0 of the recorder; the
  // two Add calls below become entries 1 and 2.
  EXPECT_TRUE(first.Note(1));
  EXPECT_EQ(sender.Size(), 1u);
  dispatcher.AddProxy(second);
  std::uint16_t sum = 0;
  first.SetResponseTimeout(std::chrono::milliseconds(50));
  // The first proxy's call goes out but its callbacks are gone: the reply finds the
  // second proxy's callback, which has no call waiting under that number.
  auto call = std::async(std::launch::async, [&] { return first.Add(1, 1, sum); });
  // The call runs on the other thread, so its request must be recorded before entry 1 is read for
  // its number. If this fails, the future's destructor still waits for the call, which ends by its
  // timeout.
  ASSERT_TRUE(sender.WaitForSize(2));
  const auto& request = static_cast<const ovet::lib::qzrpc::data::RoutablePkgData&>(sender.At(1));
  dispatcher.OnDataReceive(MakeProc(DataI::kResponse, 3, 1, kCalcIntf, kAdd, U16Args({2}), request.GetSeqNum()));
  EXPECT_EQ(call.get().GetType(), RequestResult::kException);

  second.SetResponseTimeout(std::chrono::milliseconds(2000));
  auto answered = std::async(std::launch::async, [&] { return second.Add(2, 2, sum); });
  ASSERT_TRUE(sender.WaitForSize(3));
  const auto& next = static_cast<const ovet::lib::qzrpc::data::RoutablePkgData&>(sender.At(2));
  dispatcher.OnDataReceive(MakeProc(DataI::kResponse, 3, 1, kCalcIntf, kAdd, U16Args({4}), next.GetSeqNum()));
  EXPECT_TRUE(answered.get().Success());
  EXPECT_EQ(sum, 4);
}

TEST(DispatcherCallbacks, TheFirstCallbackListedForAProcedureWins) {
  struct Twice : public ovet::lib::qzrpc::ProxyBase {
    Twice() : ProxyBase(1, 0x20) {}
    unsigned short GetIntfId() const override { return 0x20; }
    TwoWayResponseCallbacks GetTwoWayResponseCallbacks() const override { return {{2, first}, {2, second}}; }
    struct Count : ovet::lib::qzrpc::TwoWayResponseI {
      void OnTwoWayResponse(DataPtr) override { ++calls; }
      int calls = 0;
    };
    mutable Count first, second;
  } proxy;
  Dispatcher dispatcher;
  dispatcher.AddProxy(proxy);
  dispatcher.OnDataReceive(MakeProc(DataI::kResponse, 3, 1, 0x20, 2));
  EXPECT_EQ(proxy.first.calls, 1);
  EXPECT_EQ(proxy.second.calls, 0);
  dispatcher.RemoveProxy(proxy);
  LogCapture capture;
  // The same reply again: it now fails at the interface (0x20 is 32), and the count stays at 1.
  dispatcher.OnDataReceive(MakeProc(DataI::kResponse, 3, 1, 0x20, 2));
  EXPECT_EQ(proxy.first.calls, 1);
  EXPECT_NE(capture.Take().find("Interface id of reply not found in callback list: 32"), std::string::npos);
}

}  // namespace
