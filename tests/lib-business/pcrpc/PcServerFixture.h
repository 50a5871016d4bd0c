#pragma once
// The PC RPC server on the business fixture's sandbox with a PC in memory: the
// server's node lets the PC go 1.5 s after its last heartbeat.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "PcLink.h"
#include "StateFixture.h"
#include "balance/qz-rpc-server/RPC_Server.h"

namespace PcRpcTest {

inline bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class PcServerFixture : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    BalanceBusiness::RPCServer::SetLivenessTimeout(1500);
  }
  void TearDown() override {
    server()->Stop();
    link.reset();
    BalanceBusiness::RPCServer::SetLivenessTimeout(0);
    BusinessFixture::TearDown();
  }
  static BalanceBusiness::RPCServer* server() { return BalanceBusiness::RPCServer::Instance(); }
  // A PC registered as node 20 with the server running on connection 5.
  void Registered() {
    ASSERT_TRUE(server()->Start(kConnection));
    link->Connect();
    ASSERT_TRUE(link->WaitRegistered());
    ASSERT_TRUE(BusinessTest::Eventually([] { return server()->IsRPCNodeRegisted(); }));
  }

  std::unique_ptr<PcLink> link = std::make_unique<PcLink>();
};

}  // namespace PcRpcTest
