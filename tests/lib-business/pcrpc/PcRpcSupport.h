#pragma once
// The four interfaces the balance serves to the PC, over their implementations and
// behind the RPC library's dispatcher: a request goes in as PC node 20 sends it to
// server node 10, and its reply comes out of a recording sender as it would go on
// the line.

#include <gtest/gtest.h>

#include <string>

#include "BindingsSupport.h"
#include "NodeTestSupport.h"
#include "balance/qz-rpc-server/implemented/application_server.h"
#include "balance/qz-rpc-server/implemented/applicationcallback_server.h"
#include "balance/qz-rpc-server/implemented/balanceinformationprovider_server.h"
#include "balance/qz-rpc-server/implemented/balanceinformationprovidercallback_server.h"
#include "qzrpc/Dispatcher.h"
#include "qzrpc/ProcArgsDeserializer.h"

namespace PcRpcTest {

using bindings_test::Args;
using bindings_test::Cat;
using bindings_test::FromHex;
using bindings_test::Hx;
using qzrpc_test::Bytes;
namespace data = ovet::lib::qzrpc::data;

constexpr unsigned kPcNode = 20;
constexpr unsigned kServerNode = 10;

class ServedInterfaces {
 public:
  ServedInterfaces() {
    m_dispatcher.SetDataSender(m_sender);
    m_dispatcher.AddStub(m_applicationStub);
    m_dispatcher.AddStub(m_applicationCallbackStub);
    m_dispatcher.AddStub(m_informationStub);
    m_dispatcher.AddStub(m_informationCallbackStub);
  }

  // The reply's argument bytes as hex, after its header is checked against the
  // request; "no reply" when nothing was sent, "out of bounds" when the handler ran out
  // of argument bytes.
  std::string Call(unsigned short intf, unsigned char proc, const Bytes& args = {}, unsigned char seq = 5,
                   data::DataI::MsgTypeEnum type = data::DataI::kTwoWay) {
    m_sender.Clear();
    // The receiving port logs and drops what a handler throws.
    try {
      m_dispatcher.OnDataReceive(qzrpc_test::MakeProc(type, kServerNode, kPcNode, intf, proc, args, seq));
    } catch (const ovet::lib::qzrpc::ProcArgsDeserializer::OutOfBoundsException&) {
      return m_sender.Size() == 0 ? "out of bounds" : "out of bounds after a reply";
    }
    if (m_sender.Size() == 0) return "no reply";
    EXPECT_EQ(m_sender.Size(), 1u);
    const auto& reply = static_cast<const data::RoutablePkgData&>(m_sender.At(0));
    EXPECT_EQ(reply.GetType(), data::DataI::kRoutablePkgProc);
    EXPECT_EQ(reply.GetMsgType(), data::DataI::kResponse);
    EXPECT_EQ(reply.GetSeqNum(), seq);
    EXPECT_EQ(reply.GetIntfId(), intf);
    EXPECT_EQ(reply.GetProcIdx(), proc);
    EXPECT_EQ(Hx(reply.GetValue(2)), Hx(qzrpc_test::B({kPcNode})));
    EXPECT_EQ(Hx(reply.GetValue(3)), Hx(qzrpc_test::B({kServerNode})));
    if (reply.GetType() != data::DataI::kRoutablePkgProc) return "not a procedure package";
    return Hx(static_cast<const data::RoutablePkgProcData&>(reply).GetProcArgs());
  }
  std::string Application(unsigned char proc, const Bytes& args = {}) {
    return Call(PlatformCore::application::kIntfId, proc, args);
  }
  std::string Information(unsigned char proc, const Bytes& args = {}) {
    return Call(PlatformCore::balanceinformationprovider::kIntfId, proc, args);
  }

 private:
  BalanceBusiness::application::Server m_application;
  BalanceBusiness::applicationcallback::Server m_applicationCallback;
  BalanceBusiness::balanceinformationprovider::Server m_information;
  BalanceBusiness::balanceinformationprovidercallback::Server m_informationCallback;
  PlatformCore::application::Stub m_applicationStub{m_application};
  PlatformCore::applicationcallback::Stub m_applicationCallbackStub{m_applicationCallback};
  PlatformCore::balanceinformationprovider::Stub m_informationStub{m_information};
  PlatformCore::balanceinformationprovidercallback::Stub m_informationCallbackStub{m_informationCallback};
  qzrpc_test::RecordingSender m_sender;
  ovet::lib::qzrpc::Dispatcher m_dispatcher;
};

}  // namespace PcRpcTest
